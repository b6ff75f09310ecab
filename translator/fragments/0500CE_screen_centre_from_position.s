; by N and V: back to $05008E, or the word +96 := 15, the screen centre words
; A5+$3082/$3092 from the position, and the handler $0500EA
        org     $0500CE
        bge.s   $05008E                 ; 0500CE
        move.w  #$F, 96(a4)             ; 0500D0
        move.w  24(a4), $3082(a5)       ; 0500D6
        move.w  28(a4), $3092(a5)       ; 0500DC
        move.l  #$000500EA, (a4)        ; 0500E2
        rts                             ; 0500E8
