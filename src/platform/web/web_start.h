// The web backend's start: the clocks begin.
#pragma once

void webStart();
