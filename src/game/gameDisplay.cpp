/*
 * Joins the score band, board view, rack and action bar into one screen and keeps them in step
 * with a bound game record. bind() fills them from the record, showMove() refreshes them after a
 * move, and unbind() lets the record go while the picture stays until clearView(). The record is
 * held as a bare pointer, so the caller must keep it alive from bind() to unbind().
 */
#include "game/gameDisplay.h"

#include <algorithm>

#include "base/fatal.h"
#include "foundation/backKey.h"
#include "foundation/engineScheduler.h"
#include "game/gameActionBoard.h"
#include "game/gameGrid.h"
#include "game/gameRack.h"
#include "game/gameScoreBoard.h"

namespace vt {

GameDisplay::GameDisplay(const WidgetContext& ui, Group& parent, Action play, Action exit,
                         Action recall)
    : ui_(ui), play_(std::move(play)), exit_(std::move(exit)) {
  group_ = &parent.add<Group>();
  group_->name = "gameDisplay";
  scoreBoard_ = &group_->add<GameScoreBoard>(ui);
  gameGrid_ = std::make_unique<GameGrid>(ui, *group_);
  rack_ = std::make_unique<GameRack>(ui, *group_, gameGrid_.get());
  // play_ and exit_ are passed as copies because bind() and setComplete() give them to the centre
  // button again; recall is needed only here and is moved.
  actionBoard_ = std::make_unique<GameActionBoard>(ui, *group_, play_, exit_, std::move(recall),
                                                   [this] { rack_->shuffle(); });
  rack_->addActionBoard(actionBoard_.get());
}

// Defined here, where the widget classes are complete, because the header only declares them and
// unique_ptr needs the full type to delete.
GameDisplay::~GameDisplay() = default;

void GameDisplay::bind(DataGame& record, std::string fileName) {
  if (record_ != nullptr) fatal("Game Display already bound to dataGame object");
  // Taken before setBackKey() replaces it, so that unbind() can put it back.
  keyBeforeBind_ = ui_.services.globals.storeBackKeyFunc;
  // The listener keeps its own scheduler: it may outlive the facade.
  auto scheduler = std::make_shared<EngineScheduler>(ui_.services.engine.timers());
  KeyListener onBack = backKeyAction(*scheduler, exit_);
  setBackKey(ui_.services.globals,
             [scheduler, onBack](const KeyInput& key) { return onBack(key); });
  record_ = &record;
  dataFile_ = std::move(fileName);
  scoreBoard_->setTitle(record.getName());
  scoreBoard_->setMoves(record.getMoves());
  scoreBoard_->setScore(record.getScore());
  scoreBoard_->msg().resume();
  rack_->update(record.getLetters());
  changeButton("PLAY", play_);
  actionBoard_->showShuffle();
  // Must follow the PLAY button and showShuffle() above, since it replaces both: a finished game
  // ends up with DONE and an empty right-hand place.
  if (record.getComplete()) setComplete();
  gameGrid_->update(record.getGrid());
}

void GameDisplay::unbind() {
  record_ = nullptr;
  dataFile_.clear();
  setBackKey(ui_.services.globals, keyBeforeBind_.value_or(KeyListener{}));
  keyBeforeBind_.reset();
}

void GameDisplay::clearView() {
  // The ticker stops and its messages go with the game; the next bind sets a new title and
  // starts it again, so a screen left behind runs no timer.
  scoreBoard_->msg().pause();
  rack_->clear();
  rack_->unfix();
}

DataGrid& GameDisplay::getGrid() {
  if (record_ == nullptr) fatal("Not bound to dataGrid");
  return record_->getGrid();
}

std::vector<PlacedTile> GameDisplay::getPlacedTiles() const {
  return rack_->getPlacedTiles();
}

void GameDisplay::showMove() {
  if (record_ == nullptr) return;
  // Emptied first, so the refill starts from the record's remaining letters and not from tiles
  // already played.
  rack_->clear();
  rack_->update(record_->getLetters());
  gameGrid_->update(record_->getGrid());
  scoreBoard_->setMoves(record_->getMoves());
  actionBoard_->showShuffle();
}

DisplayTile GameDisplay::getDisplayTile(int row, int col) const {
  GameCell& cell = gameGrid_->getTile(row, col);
  return {cell.ttype, cell.ref(), Ref<DisplayObject>(cell.contentImage), cell.absCenterX,
          cell.absCenterY};
}

void GameDisplay::returnPlacedTiles() {
  rack_->recall();
  actionBoard_->showShuffle();
}

void GameDisplay::flashSpecials() {
  gameGrid_->flashSpecials();
}

void GameDisplay::flashMsg(std::string_view text) {
  if (text.empty()) fatal("missing params");
  scoreBoard_->flashMsg(text);
}

int GameDisplay::getScoreDisplayOnly() const {
  return scoreBoard_->getScore();
}
// Changes only the number on the band; the record's score stays as it is.
void GameDisplay::setScoreDisplayOnly(int n) {
  scoreBoard_->setScore(n);
}

void GameDisplay::setComplete() {
  rack_->fix();
  changeButton("DONE", exit_);
  actionBoard_->recallInvisible();
}

void GameDisplay::changeButton(const std::string& label, Action action) {
  actionBoard_->changeButton(label, std::move(action));
}

void GameDisplay::writeToFile(const Files& files) const {
  if (record_ == nullptr) return;
  record_->writeToFile(files, dataFile_);
}

}  // namespace vt
