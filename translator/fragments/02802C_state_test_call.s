; state test of the object at A3
        org     $02802C
        bsr.w   $02675A                 ; 02802C
