; the state-code step of byte +305
        org     $014FAA
        jsr     $016F6A(pc)             ; 014FAA returns to 014FAE
