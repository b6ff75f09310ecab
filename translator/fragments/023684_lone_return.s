; the return that ends the code before the animate-and-display loop
        org     $023684
        rts                             ; 023684
