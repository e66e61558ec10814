/*
 * Runs the save notice in a small scene over a real preference file and checks its message and
 * panel as frames pass. Saving is made to fail by a folder standing where a store file belongs,
 * and damage is imitated by deleting the main file. Each test opens and binds a store before it
 * loads the scene.
 */
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "profile/SaveStatusNotice.h"
#include "tests/support/SceneFixture.h"

namespace hs::game {
namespace {

namespace fs = std::filesystem;

// The notice on a scene of its own, over a store file in a folder of the test's.
class SaveStatusNoticeTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // The process id keeps test processes running at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("hs_notice_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // notice_ is set only when this builder runs, so tests may use it only after Load.
    Register("Notice", [this](Scene& scene) {
      GameObject* root = scene.CreateGameObject("SaveNoticeCanvas");
      GameObject* panel = scene.CreateGameObject("SaveNoticePanel");
      // The notice sits on a different object from the panel, so hiding the panel does not
      // deactivate the notice itself.
      notice_ = root->AddComponent<SaveStatusNotice>();
      notice_->panel = panel;
      notice_->text = panel->AddComponent<Text>();
    });
  }
  void TearDown() override {
    // Prefs was bound to a raw pointer, so it is unbound before the store it points to is
    // destroyed.
    Prefs::Bind(nullptr);
    store_.reset();
    SceneFixture::TearDown();
    fs::remove_all(dir_);
  }
  void Open() {
    Prefs::Bind(nullptr);
    // The new store is opened before the assignment destroys the old one. A test that needs the
    // file closed first resets store_ itself.
    store_ = PreferenceStore::Open(Path(), nullptr);
    Prefs::Bind(store_.get());
  }
  std::string Path() const { return (dir_ / "prefs.sqlite").string(); }
  bool Shown() const { return notice_->panel->activeSelf(); }

  fs::path dir_;
  std::unique_ptr<PreferenceStore> store_;
  SaveStatusNotice* notice_ = nullptr;
};

// A save that cannot be made shows why and is retried; when the way is clear again the waiting
// progress is saved and the player is told, then the notice goes.
TEST_F(SaveStatusNoticeTest, SaysWhySavingFailsRetriesAndSaysWhenItWorksAgain) {
  Open();
  Prefs::SetInt("levelNum", 4);
  ASSERT_TRUE(Prefs::Save());
  store_.reset();
  // SQLite keeps its write-ahead log under this name, and a folder cannot be opened as that file.
  fs::create_directory(Path() + "-wal");
  Open();
  Load("Notice", 2);
  EXPECT_TRUE(Shown());
  EXPECT_NE(notice_->message.find("Progress is not being saved: "), std::string::npos) << notice_->message;
  EXPECT_NE(notice_->message.find("-wal\" is a folder. Retrying..."), std::string::npos) << notice_->message;
  // Held only in memory after the failed Save. No later line calls Save, so the 30 read at the end
  // must come from the notice's retry.
  Prefs::SetInt("money", 30);
  EXPECT_FALSE(Prefs::Save());
  fs::remove(Path() + "-wal");
  // Seconds become frames at 60 a second, plus 2 to get past the boundary: a wait of 5 seconds
  // would run 302 frames.
  Frames(static_cast<int>(notice_->retrySeconds * 60) + 2);
  EXPECT_EQ(notice_->message, "Saving works again: your progress is saved.");
  EXPECT_FALSE(Prefs::Store().HasUnsavedChanges());
  Frames(static_cast<int>(notice_->goodNewsSeconds * 60) + 2);
  EXPECT_FALSE(Shown());
  Open();
  EXPECT_EQ(Prefs::GetInt("money"), 30);
  EXPECT_EQ(Prefs::GetInt("levelNum"), 4);
}

TEST_F(SaveStatusNoticeTest, ARestoredProfileIsSaidAtTheStart) {
  Open();
  Prefs::SetInt("levelNum", 4);
  ASSERT_TRUE(Prefs::Save());
  store_.reset();
  // Only the main file goes, so level 4 has to come back from another copy in the folder.
  fs::remove(Path());
  Open();
  Load("Notice", 2);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(notice_->message, "Your saved progress was damaged: it has been restored from the last good copy.");
  EXPECT_EQ(Prefs::GetInt("levelNum"), 4);
  Frames(static_cast<int>(notice_->restoredSeconds * 60) + 2);
  EXPECT_FALSE(Shown());
}

TEST_F(SaveStatusNoticeTest, NothingShowsWhileSavingWorks) {
  Open();
  Load("Notice", 30);
  EXPECT_FALSE(Shown());
  // A hidden panel could still carry a message; this checks that none was set.
  EXPECT_EQ(notice_->message, "");
}

}  // namespace
}  // namespace hs::game
