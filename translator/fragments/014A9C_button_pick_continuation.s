; button-pick continuation: $014A88 when bit D0 of byte +420 is set, else $014A76
        org     $014A9C
        lea     $014A88(pc), a0         ; 014A9C
        btst    d0, 420(a4)             ; 014AA0
        bne.w   $014AAC                 ; 014AA4
        lea     $014A76(pc), a0         ; 014AA8
        jmp     (a0)                    ; 014AAC
