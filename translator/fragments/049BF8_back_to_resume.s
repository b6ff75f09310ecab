; hand back to the kept handler
        org     $049BF8
        bra.w   $049A2E                 ; 049BF8
