; call of the test on the opposite side's flag byte +224
        org     $027F02
        bsr.w   $02675A                 ; 027F02
