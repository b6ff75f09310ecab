; N clear from the test before: button bit 6 newly pressed
        org     $027090
        bmi.s   $02709A                 ; 027090
        move.b  #$40, 1(a6)             ; 027092
        rts                             ; 027098
        rts                             ; 02709A
