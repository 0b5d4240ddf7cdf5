-- Schema of the question database. Every value is text; every table keeps SQLite's
-- rowid, which gives the stored (insertion) order that the program relies on.
-- ID is the rowid under its own name where a table has one.

CREATE TABLE Questions (
  ID INTEGER PRIMARY KEY,
  Question TEXT, Answer TEXT, QNUM TEXT, A TEXT, B TEXT, C TEXT, D TEXT,
  Chapter TEXT, Picture TEXT, Call TEXT, E TEXT, picbox TEXT, X TEXT, Memo TEXT,
  FF TEXT, Elephant TEXT, Snoop TEXT, Photo TEXT, D_Strip1 TEXT, Video TEXT,
  Teach TEXT, Remember TEXT, XX TEXT
);

-- A chapter's questions are found through this index. It is on the plain column, so the
-- file needs no function of the program's to be read or changed with the sqlite3 tool;
-- the program folds letter case over the few distinct names that the index lists.
CREATE INDEX QuestionsByChapter ON Questions (Chapter);

CREATE TABLE Mark (
  ID INTEGER PRIMARY KEY,
  Key TEXT,
  XX TEXT
);

CREATE TABLE Settings1 (
  ID INTEGER PRIMARY KEY,
  fontmain TEXT, fontbold TEXT, fontItal TEXT, fontColor TEXT, backcolor TEXT,
  balloon TEXT, skin TEXT, Images TEXT, state TEXT, Call TEXT,
  Correct TEXT, Incorrect TEXT, Score TEXT, Count TEXT, Total TEXT, Chapter TEXT,
  Date1 TEXT, Time1 TEXT, User TEXT, First TEXT
);

CREATE TABLE Recall (
  ID INTEGER PRIMARY KEY,
  Chapter TEXT, Count TEXT, Time TEXT,
  Correct TEXT, Incorrect TEXT, Score TEXT, QNUM TEXT, Call TEXT
);

CREATE TABLE Chapters (
  ID INTEGER PRIMARY KEY,
  Chapter TEXT, Line TEXT, Minutes TEXT, Hours TEXT
);

CREATE TABLE Remember (
  Score TEXT, Chapter TEXT, Date TEXT
);

CREATE TABLE Clone (
  Date TEXT, Time TEXT, ID INTEGER PRIMARY KEY,
  Question TEXT, Answer TEXT, QNUM TEXT, A TEXT, B TEXT, C TEXT, D TEXT,
  Chapter TEXT, Picture TEXT, Call TEXT, E TEXT, picbox TEXT, X TEXT, Memo TEXT,
  Page TEXT, FF TEXT, Elephant TEXT, Snoop TEXT, Clone TEXT, Right TEXT, Wrong TEXT,
  Bookmark TEXT, Total TEXT, Score TEXT, D_Strip1 TEXT, Video TEXT, Teach TEXT,
  Remember TEXT, XX TEXT, MarkLast TEXT
);

CREATE TABLE Terms (
  ID INTEGER PRIMARY KEY,
  terms TEXT, def TEXT, chapter TEXT
);

CREATE TABLE Vocab (
  ID INTEGER PRIMARY KEY,
  Terms TEXT, Def TEXT, Extra TEXT
);
