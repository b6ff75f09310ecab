; action step 1: the step test; otherwise the direction towards the opponent
        org     $027554
        cmpi.b  #1, 371(a4)             ; 027554
        bne.s   $02756A                 ; 02755A
        bsr.w   $026796                 ; 02755C
