; end of the zero result at $001B06
        org     $001B08
        rts                             ; 001B08
