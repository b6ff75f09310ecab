; handler $02B106: at a marked frame an effect child ($02B1E0) with variant obj_var_d;
; otherwise the shared end test at $02B1D2 (idle at the hold, else the frame tail)
        org     $02B100
        move.l  #$0002B106, (a4)        ; 02B100
        tst.b   125(a4)                 ; 02B106
        bpl.w   $02B1D2                 ; 02B10A
        andi.b  #$7F, 125(a4)           ; 02B10E
        andi.b  #$FB, 226(a4)           ; 02B114
        lea     $0002B1E0.l, a0         ; 02B11A
        move.w  44(a4), d1              ; 02B120
        addq.w  #8, d1                  ; 02B124
        move.w  112(a4), d2             ; 02B126
        move.w  216(a4), d3             ; 02B12A
        move.w  #0, d5                  ; 02B12E
        move.w  #0, d6                  ; 02B132
        jsr     $0001A7CA.l             ; 02B136
