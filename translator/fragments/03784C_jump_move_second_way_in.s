; jumping special move, second way in: state preparation, the button pick,
; word +246 := 109 and the second form (word +200 := 1), then the move start
        org     $03784C
        jsr     $01A756.l               ; 03784C state preparation
        move.b  127(a3), 420(a4)        ; 037852 button pick
        move.w  #109, 246(a4)           ; 037858
        move.w  #1, 200(a4)             ; 03785E
        bra.w   $03761A                 ; 037864
