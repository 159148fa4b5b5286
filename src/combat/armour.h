#pragma once

namespace suns {

/// What stands between a ship or a defence and its end. Neither part ever recovers.
struct Armour {
    double hp = 0;      ///< The hull.
    double shield = 0;  ///< The shield.

    bool is_shielded() const { return shield > 0; }
    bool is_destroyed() const { return hp <= 0; }

    /// While any shield is left it takes the whole hit, however large.
    void take_hit(double damage) { (is_shielded() ? shield : hp) -= damage; }
};

}  // namespace suns
