; After the flags clear: the stored state routine, or the idle state.
        org     $0169F4
        bra.w   $014B80                 ; 0169F4
