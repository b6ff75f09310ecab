; outcome decision for a side record at the end of a bout: the player status
; and side bits of a side leaving play, the progress record of a finished
; setting, the threshold tests of the side's totals, and the next scene
        org     $022718
        tst.b   368(a4)                 ; 022718
        bmi.w   $02297C                 ; 02271C
        btst    #1, $2842(a5)           ; 022720
        bne.w   $022966                 ; 022726
        moveq   #0, d0                  ; 02272A
        move.b  368(a4), d0             ; 02272C
        andi.b  #1, d0                  ; 022730 the side
        lea     $0010FDB6.l, a0         ; 022734 player status bytes
        lea     0(a0,d0.w), a1          ; 02273A
        clr.b   (a1)                    ; 02273E
        tst.b   $0010FD8B.l             ; 022740
        beq.s   $022762                 ; 022746
        move.b  #2, (a1)                ; 022748
        tst.b   $0010FD82.l             ; 02274C
        bne.s   $022762                 ; 022752
        lea     $2812(a5), a0           ; 022754
        tst.b   0(a0,d0.w)              ; 022758
        bne.s   $022762                 ; 02275C
        move.b  #3, (a1)                ; 02275E
        move.b  $27EE(a5), $687B(a5)    ; 022762
        move.b  368(a4), d0             ; 022768
        andi.b  #1, d0                  ; 02276C
        bclr    d0, $27EE(a5)           ; 022770
        movea.l 182(a4), a0             ; 022774 the other side's record
        btst    #7, 368(a0)             ; 022778
        bne.w   $022840                 ; 02277E
        bsr.w   $022950                 ; 022782 the side's state byte
        clr.b   (a0)                    ; 022786
        clr.b   $2814(a5)               ; 022788
        clr.b   $2815(a5)               ; 02278C
        lea     $2814(a5), a1           ; 022790
        move.l  $5ADC(a5), d0           ; 022794
        btst    #0, 368(a4)             ; 022798
        beq.s   $0227A4                 ; 02279E
        move.l  $5AE0(a5), d0           ; 0227A0
        jsr     $2A04.w                 ; 0227A4 total against the first threshold
        bpl.s   $0227C2                 ; 0227A8
        move.w  $5AE8(a5), d0           ; 0227AA
        btst    #0, 368(a4)             ; 0227AE
        beq.s   $0227BA                 ; 0227B4
        move.w  $5AEA(a5), d0           ; 0227B6
        jsr     $2A14.w                 ; 0227BA total word against the second threshold
        bmi.w   $0227DA                 ; 0227BE
        moveq   #0, d0                  ; 0227C2
        move.b  368(a4), d0             ; 0227C4
        andi.b  #$7F, d0                ; 0227C8
        addq.b  #3, d0                  ; 0227CC
        bset    d0, (a1)                ; 0227CE
        jsr     $059B06.l               ; 0227D0 per-side block set-up
        lea     $2815(a5), a1           ; 0227D6
