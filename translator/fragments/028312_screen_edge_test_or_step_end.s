; on a passed test: the screen-edge test; else ($02834E) the step ends with the flags cleared
        org     $028312
        bmi.s   $02834E                 ; 028312
        bsr.w   $026D98                 ; 028314
