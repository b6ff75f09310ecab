; the return that follows the request call of $014A1C
        org     $014A28
        rts                             ; 014A28
