#pragma once

// The content of the restaurant scene "Decoration": the four rooms under
// the world camera with every furniture piece of the main restaurant, and
// the menu "MainCanvas" with its main state, decoration mode and skin panel.
void BuildRestaurantScene();
