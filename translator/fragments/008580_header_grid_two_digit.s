; header and a grid of two-digit values on the fix layer, one entry highlighted
        org     $008580
        ori.b   #$14, d2               ; 008580
        move.w  4(a4), 22(a4)          ; 008584
        subq.w  #1, 20(a4)             ; 00858A
        move.w  20(a4), d0             ; 00858E
        move.w  22(a4), d1             ; 008592
        jsr     $008722(pc)            ; 008596 its word $4EBA is the immediate of ORI.B #$BA,(A6) read from $008590
        nop                            ; 00859A
        lea     $6D6FE.l, a0           ; 00859C
        move.w  #$0F00, d0             ; 0085A2
        move.l  #$00200000, d1         ; 0085A6
        bsr.w   $00872E                ; 0085AC
        nop                            ; 0085B0
        addq.w  #1, 20(a4)             ; 0085B2
        addq.w  #2, 22(a4)             ; 0085B6
        movea.l 16(a4), a0             ; 0085BA
        moveq   #0, d4                 ; 0085BE
        moveq   #0, d5                 ; 0085C0
        moveq   #0, d7                 ; 0085C2
        moveq   #0, d6                 ; 0085C4
        move.w  20(a4), d0             ; 0085C6
        move.w  22(a4), d1             ; 0085CA
        bsr.w   $008722                ; 0085CE
        nop                            ; 0085D2
        move.w  #$0F00, d0             ; 0085D4
        cmp.w   10(a4), d4             ; 0085D8
        bne.w   $0085EC                ; 0085DC
        cmp.b   6(a4), d5              ; 0085E0
        bne.w   $0085EC                ; 0085E4
        move.w  #$8F00, d0             ; 0085E8
        move.b  (a0)+, d1              ; 0085EC
        move.l  #$00200000, d2         ; 0085EE
        bsr.w   $008740                ; 0085F4
        nop                            ; 0085F8
        addq.b  #1, d5                 ; 0085FA
        addq.w  #2, 20(a4)             ; 0085FC
        bsr.w   $008674                ; 008600
        nop                            ; 008604
        dbra    d6, $0085C6            ; 008606
        clr.b   d5                     ; 00860A
        addq.w  #1, d4                 ; 00860C
        subq.w  #4, 20(a4)             ; 00860E
        addq.w  #1, 22(a4)             ; 008612
        dbra    d7, $0085C4            ; 008616
        rts                            ; 00861A
