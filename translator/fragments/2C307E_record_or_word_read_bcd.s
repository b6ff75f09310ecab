; data read as code: the record at $2C307E ($1801, MOVE.B D1,D4): $31 ORed into D2.b, the word
; below A0 read into D0, D0 := -48 and D0.b added to D3.b as BCD, before the ladder at $2C308A
        org     $2C307E
        move.b  d1, d4                 ; 2C307E
        ori.b   #$31, d2               ; 2C3080
        move.w  -(a0), d0              ; 2C3084
        moveq   #-48, d0               ; 2C3086
        abcd    d0, d3                 ; 2C3088
