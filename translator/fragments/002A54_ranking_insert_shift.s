; ranking insertion, second half: the new entry's two longs, then the entries
; after it move down one place (the carried entry in D2/D3/D6), the last drops out
        org     $002A54
        move.l  10(a4), 4(a0)           ; 002A54
        move.l  26(a4), 8(a0)           ; 002A5A
        subq.w  #1, d0                  ; 002A60
        bmi.s   $002A8E                 ; 002A62 stored in the last place
        adda.l  #12, a0                 ; 002A64
        move.l  (a0), d4                ; 002A6A shift loop
        move.l  4(a0), d5               ; 002A6C
        move.l  8(a0), d7               ; 002A70
        move.l  d2, (a0)                ; 002A74
        move.l  d3, 4(a0)               ; 002A76
        move.l  d6, 8(a0)               ; 002A7A
        move.l  d4, d2                  ; 002A7E
        move.l  d5, d3                  ; 002A80
        move.l  d7, d6                  ; 002A82
        adda.l  #12, a0                 ; 002A84
        dbra    d0, $002A6A             ; 002A8A
        rts                             ; 002A8E
