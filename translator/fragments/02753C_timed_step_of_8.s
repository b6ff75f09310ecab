; bit 1 of +372 cleared; a new step gets the timer 8 and the sub-step 1
        org     $02753C
        bclr    #1, 372(a4)             ; 02753C
        tst.b   371(a4)                 ; 027542
        bne.s   $027554                 ; 027546
        move.w  #8, 354(a4)             ; 027548
        move.b  #1, 371(a4)             ; 02754E
