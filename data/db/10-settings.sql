-- The single settings row and the first Recall row (window mode and user name).
INSERT INTO Settings1 (fontmain, fontbold, fontItal, fontColor, backcolor, balloon, skin,
  state, Correct, Incorrect, Score, Count, Total, Chapter, Date1, Time1, User, First)
VALUES ('System', '0', '10', '#000080', '#000000', '00:00', 'Marrowdale 1',
  'Bypass Answer Button', '0', '0', '0', '0', '1', 'NR - Airway, Respiration, And Ventilation',
  '', '', '', '');

INSERT INTO Recall (Chapter, Count, Time) VALUES ('', 'Normal', '');
