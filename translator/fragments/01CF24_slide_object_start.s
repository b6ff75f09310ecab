; slide object start: height 175; on a played side (or mode 5 with the
; side's record marked) hand-over to the roulette set-up, else the slide-in
        org     $01CF24
        movea.l 194(a4), a3             ; 01CF24
        movea.l 198(a4), a2             ; 01CF28
        move.w  #$AF, 28(a4)            ; 01CF2C
        btst    #0, $2842(a5)           ; 01CF32 play mode
        beq.w   $01D350                 ; 01CF38
        cmpi.b  #5, $2842(a5)           ; 01CF3C
        bne.s   $01CF5E                 ; 01CF42
        movea.l 132(a4), a0             ; 01CF44 parent
        move.b  368(a0), d0             ; 01CF48
        lea     $270(a5), a1            ; 01CF4C
        tst.b   d0                      ; 01CF50
        beq.s   $01CF58                 ; 01CF52
        lea     $470(a5), a1            ; 01CF54
        tst.b   (a1)                    ; 01CF58
        bpl.w   $01D350                 ; 01CF5A
        lea     3(a3), a0               ; 01CF5E hand-over
        move.w  #$FF00, 24(a4)          ; 01CF62
        move.w  #16, 80(a4)             ; 01CF68
        tst.b   368(a4)                 ; 01CF6E
        beq.s   $01CF80                 ; 01CF72
        move.w  #$0240, 24(a4)          ; 01CF74
