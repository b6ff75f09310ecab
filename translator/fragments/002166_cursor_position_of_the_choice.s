; Cursor cell position of the menu choice from the word pairs at $0021BA.
        org     $002166
        move.w  $5D2(a5), d0            ; 002166
        add.w   d0, d0                  ; 00216A
        add.w   d0, d0                  ; 00216C
        lea     $21BA.w, a0             ; 00216E
        move.w  0(a0,d0.w), $518(a5)    ; 002172
        move.w  2(a0,d0.w), $51C(a5)    ; 002178
        rts                             ; 00217E
