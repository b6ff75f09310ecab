; state test of the object at A3
        org     $02830E
        bsr.w   $02675A                 ; 02830E
