; state code 3: D3 := 3, then the shared store of D3 as the state code
        org     $014840
        moveq   #3, d3                  ; 014840
        bra.s   $014850                 ; 014842
