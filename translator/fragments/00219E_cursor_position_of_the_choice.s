; Cursor cell of the two-way choice: column and row words from the table
; $0021CA, four bytes per choice.
        org     $00219E
        move.w  $5D2(a5), d0            ; 00219E menu_choice
        add.w   d0, d0                  ; 0021A2
        add.w   d0, d0                  ; 0021A4
        lea     $21CA.w, a0             ; 0021A6
        move.w  0(a0,d0.w), $518(a5)    ; 0021AA column
        move.w  2(a0,d0.w), $51C(a5)    ; 0021B0 row
        rts                             ; 0021B6
