#pragma once

namespace quorvash {

class Driver;

/// Turns a level that has just been launched into its plan. It cannot be played afterwards.
void pose_as_plan(Driver& driver);

}  // namespace quorvash
