// The page's words for what the program builds in it, run before the program: the names that
// style.css and the page's markup give the parts of a game's window, and the error box's text.
// Each part is an element of its word's class, whose id is the word, a dash and the window's
// number; the board's room (the canvas's parent) has the board's class and the room's id, and
// each control of the board, which assistive technology reads out, has the control's word, the
// window's number and the control's own key as its id.
Module['page'] = {
  host: 'hra',            // the element the windows go in (the body where there is none)
  frame: 'okno',          // a window: its title, board, message and state
  bar: 'titulok',         // its title
  room: 'miesto',         // the room laid out for its board
  board: 'plocha',        // its canvas
  message: 'sprava',      // the line of its game's message
  state: 'stav',          // its state in words, read out as it changes
  control: 'ovladac',     // a control of the board
  commands: 'prikazy',    // the row of the buttons that stand for the game's keys
  keyboard: 'klavesnica', // the board's class while it has the focus the keyboard brought it
  beside: 'vedla',        // the frame's class while its words stand beside the board
  loading: 'nacitava',    // what the page says while the program loads, gone once it shows
  error: 'chyba',         // the error box's class
  errorHeading: 'Chyba',  // its heading
  errorButton: 'OK'       // the button that closes it
};
