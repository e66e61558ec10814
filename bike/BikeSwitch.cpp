/*
 * Makes one bike of the list the ridden one, clearing activeControl on the others and giving the
 * camera the chosen bike's transform, views and rider.
 */
#include "bike/BikeSwitch.h"

#include "bike/BikeCamera.h"
#include "bike/BikeControl.h"

namespace hs::game {

void BikeSwitch::CurrentBikeActive(int current) {
  auto* camera = MyCamera->GetComponent<BikeCamera>();
  for (size_t i = 0; i < Bikes.size(); ++i) {
    auto* bike = Bikes[i]->GetComponent<BikeControl>();
    // An index outside the list, such as -1, matches no bike: all lose control and the camera
    // keeps its old target.
    if (static_cast<int>(i) != current) {
      bike->activeControl = false;
      continue;
    }
    camera->target = Bikes[i];
    camera->Switch = 0;
    camera->cameraSwitchView = bike->bikeSetting.cameraSwitchView;
    camera->BikerMan = bike->bikeSetting.bikerMan;
    bike->activeControl = true;
  }
}

void BikeSwitch::Describe(TypeBuilder<BikeSwitch>& b) {
  b.Field("Bikes", &BikeSwitch::Bikes);
  b.Field("MyCamera", &BikeSwitch::MyCamera);
  b.Op("CurrentBikeActive", &BikeSwitch::CurrentBikeActive);
}

HS_REGISTER(BikeSwitch);

}  // namespace hs::game
