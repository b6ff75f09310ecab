; join-in line through the string writer; then the delay word +6: when it
; runs out, 11 blank cells at the entry's column and row
        org     $00183E
        move.w  #$1300, d0              ; 00183E
        move.l  #$00200000, d1          ; 001842
        jsr     $0061F8.l               ; 001848
        subq.w  #1, 6(a4)               ; 00184E
        bpl.w   $0015F2                 ; 001852
        move.w  (a4), d0                ; 001856
        move.w  2(a4), d1               ; 001858
        move.w  #10, d2                 ; 00185C
        move.w  #0, d3                  ; 001860
        jsr     $00632C.l               ; 001864
