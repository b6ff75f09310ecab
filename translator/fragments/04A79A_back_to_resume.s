; hand back to the kept handler
        org     $04A79A
        bra.w   $049A2E                 ; 04A79A
