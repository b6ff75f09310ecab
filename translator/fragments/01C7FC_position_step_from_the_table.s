; position step: y word from the table, the coordinate comparison, then the
; animation and display unless the side's pick bit is set
        org     $01C7FC
        move.w  2(a0,d3.w), 28(a4)      ; 01C7FC
        bsr.w   $01CCF4                 ; 01C802 coordinate comparison
        move.b  368(a4), d0             ; 01C806
        addq.b  #2, d0                  ; 01C80A
        btst    d0, $670F(a5)           ; 01C80C
        beq.s   $01C814                 ; 01C810
        rts                             ; 01C812
        jsr     $4D50.w                 ; 01C814 animation step
        jsr     $5152.w                 ; 01C818 display request
        rts                             ; 01C81C
