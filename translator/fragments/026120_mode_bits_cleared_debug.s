; mode bits cleared, then the debug display or the input masking
        org     $026120
        bra.w   $025ED2                ; 026120
