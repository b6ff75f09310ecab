; Blanks the old cursor's 2 x 2 cells (position words A5+$518/$51C of the
; frame record).
        org     $002066
        move.w  $518(a5), d0            ; 002066
        move.w  $51C(a5), d1            ; 00206A
        move.w  #1, d2                  ; 00206E
        move.w  #1, d3                  ; 002072
        jsr     $00632C.l               ; 002076 blank-fill
