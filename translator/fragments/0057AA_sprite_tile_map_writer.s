; sprite tile maps of a frame: the columns charged against the budget in D6 (over
; it the object gets no sprites), then per column and tile row either the next
; tile number of the frame with the attribute word or an empty entry, as the
; column's presence mask says; then the blanking of unused rows
        org     $0057AA
        bsr.w   $00594E                 ; 0057AA address set-up
        move.w  $6022(a5), d0           ; 0057AE columns
        add.w   d0, d6                  ; 0057B2
        move.l  d6, d2                  ; 0057B4
        swap    d2                      ; 0057B6
        cmp.w   d2, d6                  ; 0057B8
        bgt.w   $0054CA                 ; 0057BA over the budget
        add.w   d0, d0                  ; 0057BE
        move.l  a2, -(a7)               ; 0057C0
        lea     2(a6,d0.w), a2          ; 0057C2 tile numbers
        or.w    (a6)+, d5               ; 0057C6 attribute bits
        move.w  $602C(a5), d0           ; 0057C8
        move.w  $6030(a5), d2           ; 0057CC column
        move.w  2(a1), d4               ; 0057D0
        add.w   d4, $6030(a5)           ; 0057D4
        move.w  (a6)+, d4               ; 0057D8 presence mask
        move.w  $602E(a5), d1           ; 0057DA
        add.w   d4, d4                  ; 0057DE row
        bcc.s   $0057F2                 ; 0057E0
        move.w  d2, -2(a3)              ; 0057E2
        move.w  (a2)+, (a3)             ; 0057E6 tile
        add.w   (a1), d2                ; 0057E8
        move.w  d5, (a3)                ; 0057EA attribute
        dbra    d1, $0057DE             ; 0057EC
        bra.s   $005800                 ; 0057F0
        move.w  d2, -2(a3)              ; 0057F2
        add.w   (a1), d2                ; 0057F6
        clr.w   (a3)                    ; 0057F8 empty entry
        clr.w   (a3)                    ; 0057FA
        dbra    d1, $0057DE             ; 0057FC
        dbra    d0, $0057CC             ; 005800
        movea.l (a7)+, a2               ; 005804
        bra.w   $0059B2                 ; 005806 blanking
