-- Chapters of the question bank, in display order. Line E means no high score yet.
INSERT INTO Chapters (Chapter, Line) VALUES ('NR - Airway, Respiration, And Ventilation', 'E');
INSERT INTO Chapters (Chapter, Line) VALUES ('NR - Cardiology And Resuscitation', 'E');
INSERT INTO Chapters (Chapter, Line) VALUES ('NR - Trauma', 'E');
INSERT INTO Chapters (Chapter, Line) VALUES ('NR - Medical And OB-Gyn', 'E');
INSERT INTO Chapters (Chapter, Line) VALUES ('NR - EMS Operations', 'E');
INSERT INTO Chapters (Chapter, Line) VALUES ('NR - All Categories', 'E');
INSERT INTO Chapters (Chapter, Line) VALUES ('Anatomy And Physiology', 'E');
INSERT INTO Chapters (Chapter, Line) VALUES ('Pharmacology Basics', 'E');
INSERT INTO Chapters (Chapter, Line) VALUES ('Pediatrics And Geriatrics', 'E');
