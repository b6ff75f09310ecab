; option selector: with any of the buttons 2-5 the request 28 (the option is
; stepped after it returns), else the label of the current option printed
        org     $00E73E
        move.b  $5A7D(a5), d0           ; 00E73E
        andi.b  #$3C, d0                ; 00E742
        beq.s   $00E76C                 ; 00E746
        movem.l d0-d1/a0, -(a7)         ; 00E748
        move.w  #28, d0                 ; 00E74C
        jsr     $6AA8.w                 ; 00E750
