#pragma once

/// Yes, no, or not decided.
enum class BrxTrilean { True = 1, False = -1, None = 0 };
