; screen-edge test of the object at A4
        org     $02844A
        bsr.w   $026D98                 ; 02844A
