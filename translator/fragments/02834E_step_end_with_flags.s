; the step ends: sequence count down, action step and action flags cleared
        org     $02834E
        subq.b  #1, 366(a4)             ; 02834E
        clr.b   371(a4)                 ; 028352
        clr.b   372(a4)                 ; 028356
        rts                             ; 02835A
