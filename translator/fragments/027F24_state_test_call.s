; state test of the object at A3
        org     $027F24
        bsr.w   $02675A                 ; 027F24
