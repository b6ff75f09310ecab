; the end of a scene object's countdown: on minus (the count of the SUBQ.W
; before $061100 ran out) one scene step less and the task ends, else return
        org     $061100
        bmi.s   $061104                 ; 061100
        rts                             ; 061102
        subq.w  #1, $5D2(a5)            ; 061104
        jmp     $2C2C.w                 ; 061108
