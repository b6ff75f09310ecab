; Labelled four-digit value line for the record at A4.
        org     $00861C
        addq.w  #2, 22(a4)              ; 00861C
        move.w  20(a4), d0              ; 008620 column
        move.w  22(a4), d1              ; 008624 row
        jsr     $008722(pc)             ; 008628 cell address (PC-relative: $8722.w would sign-extend to $FF8722)
        lea     $06D706.l, a0           ; 00862C label
        move.w  #$0F00, d0              ; 008632
        move.l  #$00200000, d1          ; 008636 one column per character
        jsr     $00872E.l               ; 00863C string writer
        addq.w  #8, 20(a4)              ; 008642
        nop                             ; 008646
        move.w  20(a4), d0              ; 008648
        move.w  22(a4), d1              ; 00864C
        jsr     $008722(pc)             ; 008650
        move.w  #$0F00, d0              ; 008654
        move.w  8(a4), d1               ; 008658 value
        move.l  #$00200000, d2          ; 00865C
        jsr     $008774.l               ; 008662 four digits
        subq.w  #8, 20(a4)              ; 008668
        addq.w  #2, 22(a4)              ; 00866C
        rts                             ; 008670
