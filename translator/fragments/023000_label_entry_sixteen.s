; Three-cell label from entry 16 of the table picked by D5.
        org     $023000
        moveq   #16, d3                 ; 023000
        bra.s   $023012                 ; 023002
