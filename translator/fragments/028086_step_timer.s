; step timer: word +354 counted down; when it runs out the step count drops and the step ends
        org     $028086
        subq.w  #1, 354(a4)             ; 028086
        bmi.s   $02808E                 ; 02808A
        rts                             ; 02808C
        subq.b  #1, 366(a4)             ; 02808E
        clr.b   371(a4)                 ; 028092
        rts                             ; 028096
