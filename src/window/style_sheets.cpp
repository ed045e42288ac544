#include "window/style_sheets.h"

namespace zunvex {

const char* const WINDOW_STYLE = R"css(
QMainWindow { background-color: transparent; color: #e9f3fb; font-family: Segoe UI, Inter, Arial; }
QWidget#window_root { background-color: #0e1116; border-radius: 16px; }
QFrame#title_bar, QFrame#status_bar {
    background: qlineargradient(x1:0,y1:0,x2:1,y2:0, stop:0 #0b1219, stop:1 #101a23);
    border: 1px solid rgba(0,234,255,40);
    border-radius: 12px;
}
QLabel#window_title { color: #b7dffa; font-weight: 700; letter-spacing: 0.5px; }
QPushButton#win_btn, QPushButton#win_btn_close {
    background: #0f1720;
    color: #d6f7ff;
    border: 1px solid rgba(0,234,255,60);
    border-radius: 6px;
}
QPushButton#win_btn:hover { background: #122333; }
QPushButton#lang_pill {
    background: transparent;
    color: #d6f7ff;
    border: none;
    border-radius: 6px;
    padding: 0px 8px 0px 3px;
    font-size: 11px;
    font-weight: 700;
}
QPushButton#lang_pill:hover { background: rgba(255,255,255,20); }
QPushButton#win_btn_close:hover { background: #2b1a22; border-color: #ff4d4d; color: #fff; }
QFrame#card {
    background: rgba(18,20,27,180);
    border-radius: 22px;
    border: 1px solid rgba(0,234,255,40);
}
QPushButton#play_btn {
    background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #00eaff, stop:1 #09ffc9);
    color: #061017;
    border: 1px solid rgba(9,255,201,140);
    border-radius: 16px;
    padding: 14px 32px;
    font-weight: 900;
    font-size: 32px;
    letter-spacing: 1.2px;
}
QPushButton#play_btn:hover {
    background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #28fff1, stop:1 #4dffd7);
}
QPushButton#play_btn:pressed { padding-top: 15px; padding-bottom: 13px; }
QPushButton#play_btn:disabled { background: #3a3f44; border-color: #3a3f44; color: #7f868c; }
QLabel#status { color: #39ffb0; font-weight: 700; font-size: 14px; }
QLabel#muted { color: #a5b4c0; }
QLabel#online { color: #39ffb0; font-weight: 700; }
QLabel#offline { color: #ff6b6b; font-weight: 700; }
QProgressBar#progress_bar {
    height: 28px;
    border: 1px solid rgba(0,234,255,80);
    border-radius: 14px;
    background: rgba(8,12,16,180);
    color: #e9f3fb;
    selection-color: #061017;
    text-align: center;
    font-weight: 700;
    font-size: 13px;
}
QProgressBar#progress_bar::chunk {
    background: qlineargradient(x1:0,y1:0,x2:1,y2:0, stop:0 #00eaff, stop:1 #7df9ff);
    border-radius: 13px;
}
QTextEdit#log_text {
    background: #0b0f14;
    color: #63ffa1;
    font-family: 'Consolas', monospace;
    font-size: 10px;
    border: 1px solid #0e1b26;
    border-radius: 8px;
    padding: 6px 8px;
}
QPushButton#patch_btn, QPushButton#patch_btn_new {
    background: qlineargradient(x1:0,y1:0,x2:1,y2:0, stop:0 #334155, stop:1 #3b485d);
    color: #e6eef6;
    border: 1px solid #475569;
    border-radius: 10px;
    padding: 8px 18px;
    font-weight: 600;
}
QPushButton#patch_btn_new { color: #39ffb0; border-color: #39ffb0; }
QPushButton#patch_btn:hover, QPushButton#patch_btn_new:hover {
    border-color: #00eaff;
    color: #ffffff;
}
QPushButton#patch_btn:pressed, QPushButton#patch_btn_new:pressed { background: #2a3444; }
QFrame#patch_overlay { background: rgba(0,0,0,150); border-radius: 16px; }
QFrame#patch_window {
    background: rgba(9,11,15,242);
    border: 1px solid rgba(0,234,255,60);
    border-radius: 16px;
}
QLabel#patch_heading { color: #ffffff; font-size: 20px; font-weight: 800; }
QPushButton#patch_close {
    background: #0f1720;
    color: #d6f7ff;
    border: 1px solid rgba(0,234,255,60);
    border-radius: 8px;
    font-weight: 700;
}
QPushButton#patch_close:hover { background: #2b1a22; border-color: #ff4d4d; color: #ffffff; }
QListWidget#patch_list { background: transparent; border: none; outline: none; }
QListWidget#patch_list::item {
    background: rgba(255,255,255,10);
    border: 1px solid rgba(255,255,255,22);
    border-radius: 10px;
}
QListWidget#patch_list::item:hover { border-color: rgba(0,234,255,100); }
QListWidget#patch_list::item:selected {
    background: rgba(0,234,255,30);
    border: 1px solid rgba(0,234,255,170);
}
QLabel#patch_date { color: #e9f3fb; font-weight: 700; font-size: 12px; }
QLabel#tag_server, QLabel#tag_client, QLabel#tag_launcher, QLabel#tag_new {
    border-radius: 5px;
    padding: 0px 5px;
    font-size: 8px;
    font-weight: 800;
}
QLabel#tag_server { color: #1a1204; background: #ffb547; }
QLabel#tag_client { color: #061017; background: #00eaff; }
QLabel#tag_launcher { color: #14071f; background: #b38cff; }
QLabel#tag_new { color: #061017; background: #39ffb0; }
QTextBrowser#patch_details {
    background: transparent;
    color: #d6e6f2;
    font-size: 13px;
    border: none;
    border-left: 1px solid rgba(255,255,255,24);
    padding-left: 14px;
}
QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }
QScrollBar::handle:vertical {
    background: rgba(255,255,255,70);
    border-radius: 4px;
    min-height: 30px;
}
QScrollBar::handle:vertical:hover { background: rgba(0,234,255,140); }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
)css";

const char* const LANGUAGE_MENU_STYLE = R"css(
QFrame#lang_menu {
    background: rgba(9,11,15,246);
    border: 1px solid rgba(0,234,255,70);
    border-radius: 6px;
}
QLabel#lang_menu_title {
    color: #7f93a3;
    font-family: Segoe UI, Inter, Arial;
    font-size: 10px;
    font-weight: 800;
    letter-spacing: 1.5px;
    padding: 2px 6px 4px 6px;
}
QPushButton#lang_row {
    background: transparent;
    border: 1px solid transparent;
    border-radius: 4px;
}
QPushButton#lang_row:hover {
    background: rgba(0,234,255,22);
    border: 1px solid rgba(0,234,255,90);
}
QPushButton#lang_row[selected="true"] {
    background: rgba(0,234,255,34);
    border: 1px solid rgba(0,234,255,190);
}
QPushButton#lang_row[selected="true"]:hover { background: rgba(0,234,255,44); }
QLabel#lang_name { color: #e9f3fb; font-family: Segoe UI, Inter, Arial; font-size: 12px; font-weight: 700; }
QLabel#lang_code { color: #7f93a3; font-family: Segoe UI, Inter, Arial; font-size: 10px; font-weight: 600; }
QLabel#lang_check { color: #39ffb0; font-size: 15px; font-weight: 900; }
)css";

}  // namespace zunvex
