#include "client/model/SignModel.h"

namespace {

// The board is drawn a little smaller than the post's sixteenths.
constexpr float BOARD_SCALE = 0.060606f;
constexpr float STICK_SCALE = 0.0625f;

} // namespace

SignModel::SignModel() {
    makePart(board, 0, 0, 64, 32).addBox(-12, -14, -1, 24, 12, 2, 0.0f);
    makePart(stick, 0, 14, 64, 32).addBox(-1, -2, -1, 2, 14, 2, 0.0f);
}

void SignModel::render() {
    board.render(BOARD_SCALE);
    stick.render(STICK_SCALE);
}
