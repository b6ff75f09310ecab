; Return of the debug page code.
        org     $013060
        rts                             ; 013060
