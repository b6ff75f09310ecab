; Entry D0 of a table of 6-byte entries: its field stepped down.
        org     $008212
        mulu    #6, d0                  ; 008212
        bsr.w   $00827E                 ; 008216 value decrement
