/*
 * Slips a counting layer between SQLite and its default file system so that a test can end the
 * process at a chosen point. Install copies the default sqlite3_vfs, swaps in its own Open and
 * Delete, and registers the copy as the new default. Open then gives each file a method table that
 * forwards to the real one, and the calls that change or sync a file pass through Count first. The
 * counter and the kill point are process-wide, so databases opened through this layer share one
 * numbering.
 */
#include "tests/crash/CrashingFileSystem.h"

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

namespace crash {
namespace {

int g_killAt = 0;
int g_operations = 0;
// Null until the first Install, so it also tells whether the layer is already registered.
sqlite3_vfs* g_real = nullptr;
// Static because SQLite keeps the pointer it is given at registration.
sqlite3_vfs g_vfs;

// Each open file: ours first, the real file's state after it.
struct File {
  // Must stay the first member: SQLite hands back a sqlite3_file*, and Of casts that pointer
  // straight to File*.
  sqlite3_file base;
  const sqlite3_io_methods* realMethods;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

// Runs before the call is forwarded, so the fatal operation never reaches the disk: with killAt 3,
// two operations go through and the third dies. SIGKILL cannot be caught, so no destructor or exit
// handler tidies up.
void Count() {
  ++g_operations;
  if (g_killAt > 0 && g_operations == g_killAt) kill(getpid(), SIGKILL);
}

File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

int Close(sqlite3_file* f) { return Of(f)->realMethods->xClose(Of(f)->real()); }
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
  return Of(f)->realMethods->xRead(Of(f)->real(), p, n, at);
}
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
  Count();
  return Of(f)->realMethods->xWrite(Of(f)->real(), p, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  Count();
  return Of(f)->realMethods->xTruncate(Of(f)->real(), size);
}
int Sync(sqlite3_file* f, int flags) {
  Count();
  return Of(f)->realMethods->xSync(Of(f)->real(), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Of(f)->realMethods->xFileSize(Of(f)->real(), size); }
int Lock(sqlite3_file* f, int level) { return Of(f)->realMethods->xLock(Of(f)->real(), level); }
int Unlock(sqlite3_file* f, int level) { return Of(f)->realMethods->xUnlock(Of(f)->real(), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Of(f)->realMethods->xCheckReservedLock(Of(f)->real(), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Of(f)->realMethods->xFileControl(Of(f)->real(), op, arg); }
int SectorSize(sqlite3_file* f) { return Of(f)->realMethods->xSectorSize(Of(f)->real()); }
int DeviceCharacteristics(sqlite3_file* f) { return Of(f)->realMethods->xDeviceCharacteristics(Of(f)->real()); }

// The write-ahead log's index lives in shared memory; mapping it is no file operation.
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Of(f)->realMethods->xShmMap(Of(f)->real(), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Of(f)->realMethods->xShmLock(Of(f)->real(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Of(f)->realMethods->xShmBarrier(Of(f)->real()); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Of(f)->realMethods->xShmUnmap(Of(f)->real(), deleteFlag); }

// Version 2 methods: shared memory, so the stores keep their write-ahead log here too.
const sqlite3_io_methods kMethods = {2,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = Of(f);
  // Clears just our header. SQLite closes a file whose pMethods is set, so a failed open must
  // leave it null.
  std::memset(file, 0, sizeof(File));
  const int rc = g_real->xOpen(g_real, name, file->real(), flags, outFlags);
  if (rc != SQLITE_OK) return rc;
  file->realMethods = file->real()->pMethods;
  file->base.pMethods = &kMethods;
  return SQLITE_OK;
}

// Deletes count too: removing a rollback journal is what commits a transaction in SQLite's default
// journal mode.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  Count();
  return g_real->xDelete(g_real, name, syncDir);
}

}  // namespace

void CrashingFileSystem::Install(int killAt) {
  // Set ahead of the early return, so a later Install restarts the count with a new kill point.
  g_killAt = killAt;
  g_operations = 0;
  // On a second pass the default would be g_vfs itself, and Open would call itself without end.
  if (g_real) return;
  g_real = sqlite3_vfs_find(nullptr);
  g_vfs = *g_real;
  g_vfs.zName = "crashing";
  // SQLite allocates this many bytes per file: our header plus the room that real() points into.
  g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
  g_vfs.xOpen = Open;
  g_vfs.xDelete = Delete;
  sqlite3_vfs_register(&g_vfs, 1);
}

int CrashingFileSystem::operations() { return g_operations; }

}  // namespace crash
